// The executor's codes of the keywords it handles itself: control flow,
// registers, delays and debug statements.  Codes are looked up once per
// statement line (the line cache keeps them).
#pragma once

namespace hlxk::graph_op {

enum : int {
  kNone = 0,
  kSkip,        // "#" and "!": a deleted statement, a folded segment's head
  kIf,          // 条件
  kElse,        // 否则
  kEndIf,       // endif
  kCase,        // 分支
  kEndCase,     // endcase
  kLoop,        // 循环
  kLoopBreak,   // 循环中断
  kEndLoop,     // endloop
  kModule,      // 模块, 自定义模块
  kEventHead,   // the six mouse and key events
  kTimerHead,   // 定时器
  kButtonHead,  // 按钮
  kEndBlock,    // endblock
  kCallModule,  // 调用模块, 调用自定义模块
  kBreak,       // 中断
  // Register statements (graph_registers.cpp).
  kSetVariable,     // 变量初值
  kArithNumber,     // 运算-数字
  kArithVariable,   // 运算-变量
  kArithFunction,   // 运算-函数
  kRandomNumber,    // 产生随机数
  kSwapVariables,   // 变量交换
  kVariablesAsArgs, // 变量参数
  kAccStore,        // 运算器存值
  kAccLoad,         // 运算器取值
  // Delays and debug statements.
  kDelay,           // 延时
  kDelayMs,         // 毫秒延时
  kShowCanvas,      // 画布显示
  kDebugInfo,       // 调试信息
  kNewPage,         // 分页
  // Motion statements that play the runtime's frames.
  kMotionMode,      // 运动模式
  kRunCount,        // 运动, 运动次数: frames
  kRunSeconds,      // 运动秒数, 定时运动: seconds
  // Statements about the run itself (graph_run_statements.cpp).
  kElementValue,    // 素材身份号, 素材存值
  kSingleStep,      // 单次运动
  kShowVariables,   // 看变量值
  kShowElements,    // 看素材值
  kNote,            // 备注
  kSegment,         // 分段
  kRestart,         // 重新运行
};

}  // namespace hlxk::graph_op
